{
 "name": "RewardPressUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 72
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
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
    }
   ]
  },
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 485,
     "height": 200,
     "pivot": "Left"
    }
   ]
  },
  {
   "name": "RwdItem1Button",
   "position": [
    120,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItem2Button",
   "position": [
    270,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItem3Button",
   "position": [
    420,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItem4Button",
   "position": [
    570,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItem5Button",
   "position": [
    720,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItem6Button",
   "position": [
    870,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    }
   ]
  }
 ]
}