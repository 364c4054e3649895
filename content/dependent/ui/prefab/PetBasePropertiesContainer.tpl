{
 "name": "PetBasePropertiesContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 520,
   "height": 480
  }
 ],
 "children": [
  {
   "name": "AttrContainer",
   "children": [
    {
     "name": "AttrTitleLabel1",
     "position": [
      -150,
      80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "HP"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel2",
     "position": [
      -150,
      40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Attack"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel3",
     "position": [
      -150,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Defense"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel4",
     "position": [
      -150,
      -40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Sp. Atk"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel5",
     "position": [
      -150,
      -80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Sp. Def"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel6",
     "position": [
      -150,
      -120,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Speed"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "AddValue",
       "position": [
        220,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ExpWidget",
   "position": [
    0,
    -160,
    0
   ],
   "children": [
    {
     "name": "ExpTitleLabel",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "EXP"
      }
     ]
    },
    {
     "name": "ExpProgressBar",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ProgressBg",
       "width": 300,
       "height": 20
      },
      {
       "type": "UIProgressBar",
       "foreground": "Foreground"
      }
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ProgressFg",
         "width": 300,
         "height": 20
        }
       ]
      },
      {
       "name": "NumberLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "HpWidget",
   "position": [
    0,
    170,
    0
   ],
   "children": [
    {
     "name": "HpTitleLabel",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "HP"
      }
     ]
    },
    {
     "name": "HpProgressBar",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ProgressBg",
       "width": 300,
       "height": 20
      },
      {
       "type": "UIProgressBar",
       "foreground": "Foreground"
      }
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ProgressFg",
         "width": 300,
         "height": 20
        }
       ]
      },
      {
       "name": "NumberLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "FSContainer",
   "position": [
    0,
    -200,
    0
   ],
   "children": [
    {
     "name": "HeartContainer",
     "children": [
      {
       "name": "Heart1Sprite",
       "position": [
        -195,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Heart",
         "width": 26,
         "height": 24
        }
       ]
      },
      {
       "name": "Heart2Sprite",
       "position": [
        -165,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Heart",
         "width": 26,
         "height": 24
        }
       ]
      },
      {
       "name": "Heart3Sprite",
       "position": [
        -135,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Heart",
         "width": 26,
         "height": 24
        }
       ]
      },
      {
       "name": "Heart4Sprite",
       "position": [
        -105,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Heart",
         "width": 26,
         "height": 24
        }
       ]
      },
      {
       "name": "Heart5Sprite",
       "position": [
        -75,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Heart",
         "width": 26,
         "height": 24
        }
       ]
      }
     ]
    },
    {
     "name": "FriendshipLabel",
     "position": [
      -195,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "supportEncoding": true
      }
     ]
    }
   ]
  },
  {
   "name": "LevelWidget",
   "position": [
    0,
    210,
    0
   ],
   "children": [
    {
     "name": "NumberLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22
      }
     ]
    }
   ]
  }
 ]
}
