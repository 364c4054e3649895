{
 "name": "HatchPetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      560,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "TopTitleContainer",
   "position": [
    0,
    250,
    0
   ],
   "children": [
    {
     "name": "ContentLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  },
  {
   "name": "WarningLabel",
   "position": [
    0,
    180,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "fontSize": 22,
     "width": 200,
     "height": 30,
     "depth": 4
    }
   ]
  },
  {
   "name": "LeftPetContainer",
   "position": [
    -250,
    0,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 3
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      }
     ]
    },
    {
     "name": "PetButton",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "PetSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "StarSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "LvLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 22,
         "width": 200,
         "height": 30,
         "depth": 4
        }
       ]
      },
      {
       "name": "RankSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "QualitySprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      }
     ]
    },
    {
     "name": "PetNameLabel",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "MarkSprite",
     "position": [
      0,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 3
      }
     ]
    }
   ]
  },
  {
   "name": "RightPetContainer",
   "position": [
    250,
    0,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 3
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      }
     ]
    },
    {
     "name": "PetButton",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "depth": 3
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "PetSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "StarSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "LvLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 22,
         "width": 200,
         "height": 30,
         "depth": 4
        }
       ]
      },
      {
       "name": "RankSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      },
      {
       "name": "QualitySprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 3
        }
       ]
      }
     ]
    },
    {
     "name": "PetNameLabel",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "MarkSprite",
     "position": [
      0,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 3
      }
     ]
    }
   ]
  },
  {
   "name": "GoldSprite",
   "position": [
    0,
    -180,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 40,
     "height": 40,
     "depth": 3
    }
   ],
   "children": [
    {
     "name": "CostNumberLabel",
     "position": [
      60,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  },
  {
   "name": "GetPetButton",
   "position": [
    0,
    -260,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "depth": 3
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Take back",
       "fontSize": 22,
       "width": 200,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  }
 ]
}