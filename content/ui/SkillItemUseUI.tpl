{
 "name": "SkillItemUseUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      330,
      200,
      0
     ]
    }
   ]
  },
  {
   "name": "SkillWidget1",
   "position": [
    -170,
    80,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "tk1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SkillWidget2",
   "position": [
    170,
    80,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "tk1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SkillWidget3",
   "position": [
    -170,
    -80,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "tk1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SkillWidget4",
   "position": [
    170,
    -80,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 140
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "tk1",
       "width": 320,
       "height": 140,
       "depth": 1
      }
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "AttrLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30
      }
     ],
     "position": [
      -90,
      -10,
      0
     ]
    },
    {
     "name": "PPTitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "PPNumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    }
   ]
  }
 ]
}
